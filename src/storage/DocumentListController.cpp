#include "storage/DocumentListController.h"

#include "base/ManageModel.h"
#include "base/TimeStamp.h"
#include "storage/ManageConstants.h"

FormFields DocumentListController::listForm(const QString& context, const QString& appType, const QString& sortKey,
    const QString& workspaceId, const QString& favourite)
{
    FormFields form{{QStringLiteral("context"), context}};
    struct Sort {
        QString key;
        bool* flag;
        QString field;
    };
    const Sort sorts[] = {{ManageConstants::SORT_CREATE_DATE, &isDateDesc, QStringLiteral("doc.createdon")},
        {ManageConstants::SORT_AUTHOR, &isAuthorDesc, QStringLiteral("doc.owner")},
        {ManageConstants::SORT_DOC_NAME, &isNameDesc, QStringLiteral("doc.name")}};
    QString sortBy = QStringLiteral("doc.createdon");
    QString order = QStringLiteral("DESC");
    for (const Sort& sort : sorts) {
        if (sort.key != sortKey)
            continue;
        *sort.flag = !*sort.flag;
        sortBy = sort.field;
        order = *sort.flag ? QStringLiteral("ASC") : QStringLiteral("DESC");
    }
    form.append({QStringLiteral("sortBy"), sortBy});
    form.append({QStringLiteral("sortOrder"), order});

    const std::pair<QString, QString> filters[] = {{QStringLiteral("doc.type"), appType},
        {QStringLiteral("doc.workspace_id"), workspaceId}, {QStringLiteral("doc.is_favourite"), favourite}};
    int index = 0;
    for (const auto& [name, value] : filters) {
        if (value.isEmpty())
            continue;
        form.append({QStringLiteral("filterName[%1]").arg(index), name});
        form.append({QStringLiteral("filterValue[%1]").arg(index), value});
        ++index;
    }
    form.append({QStringLiteral("timeStamp"), QString::number(TimeStamp::getTimeStamp())});
    return form;
}

void DocumentListController::getDocumentList(const QString& context, const QString& appType, const QString& sortKey,
    const QString& workspaceId, const QString& favourite)
{
    send(ManageModel::instance().appBaseURL + ManageConstants::STR_URL_DOCLIST,
        listForm(context, appType, sortKey, workspaceId, favourite), ResultKind::Xml);
}
