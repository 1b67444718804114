/*
 * Turns class names and kind names into new control views. Construction fills the table of makers
 * through the catalogue, and registering a kind also tells the style manager which skin its class
 * wears. A kind name goes through the defaults row to a class name and from there to a maker;
 * makeView builds on that path and then fits the new view to an element, completing the element
 * where it lacks a size or notes.
 */
#include "controls/core/ControlFactory.h"

#include "base/Numbers.h"
#include "controls/core/WFBase.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "toolkit/StyleManager.h"

ControlFactory::ControlFactory()
{
    ControlCatalogue::registerAll(*this);
}

void ControlFactory::registerKinds(std::span<const ControlKind> kinds)
{
    StyleManager& styles = StyleManager::instance();
    for (const ControlKind& kind : kinds) {
        const QString className = QString::fromLatin1(kind.className);
        creators.insert(className, kind.create);
        // Both skin fields are needed: a kind that gives just one of them is still registered, but
        // no skin is declared for it.
        if (kind.skinClass && kind.createSkin) {
            const QString skinClass = QString::fromLatin1(kind.skinClass);
            styles.registerSkin(skinClass, kind.createSkin);
            styles.setStyle(className, u"skinClass"_qs, skinClass);
        }
    }
}

WFBase* ControlFactory::create(const QString& className) const
{
    const auto found = creators.constFind(className);
    return found == creators.cend() ? nullptr : (*found)();
}

QString ControlFactory::classForKind(const QString& kindName)
{
    const QString source = DataHelper::instance().getDefaultProperty(kindName, u"source"_qs);
    // Section -1 is the text after the last dot, or the whole text when it has no dot.
    return source.section(u'.', -1);
}

WFBase* ControlFactory::createForKind(const QString& kindName) const
{
    return create(classForKind(kindName));
}

WFBase* ControlFactory::makeView(const XmlNode& element) const
{
    if (!element)
        return nullptr;
    const QString kind = element.attribute(u"name");
    WFBase* view = createForKind(kind);
    if (!view)
        return nullptr;
    view->setStyleName(WFControlModel::instance().currentTheme());
    if (XmlNode transform = element.firstElement(u"transform")) {
        for (const auto& [side, limit] :
            {std::pair{u"width"_qs, u"minwidth"_qs}, std::pair{u"height"_qs, u"minheight"_qs}}) {
            const QString stored = transform.attribute(side);
            // The minimum is written into the element itself, so the size parsed below and the
            // binding at the end both see it. The test is textual: "0" is replaced, "0.0" is not.
            if (stored.isEmpty() || stored == u"0")
                transform.setAttribute(side, DataHelper::instance().getDefaultProperty(kind, limit));
        }
        view->setSize(Numbers::parse(transform.attribute(u"width")), Numbers::parse(transform.attribute(u"height")));
        view->setPos(Numbers::parse(transform.attribute(u"x")), Numbers::parse(transform.attribute(u"y")));
    }
    view->setId(element.attribute(u"id"));
    if (!element.firstElement(u"notes")) {
        // The default notes come from the template, or from a bare element when the template
        // yields nothing, so the kind name has a node to go on either way.
        XmlNode notes = WFControlModel::makeFromTemplate(WFControlModel::strDefaultNotes);
        if (!notes)
            notes = XmlNode::element(u"notes"_qs);
        notes.setAttribute(u"name"_qs, kind);
        XmlNode(element).appendChild(notes);
    }
    // Binding comes last so that the view reads the completed transform and the notes child.
    view->setXmlData(element);
    return view;
}
