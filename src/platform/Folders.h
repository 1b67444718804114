#pragma once

#include <QString>

class ManageModel;

/// Where things live on a desktop.
namespace Folders {

inline constexpr const char* kDocumentsFolderName = "Plandra wireframes";

/// The user's Documents folder.
QString userDocuments();
/// The application's private storage: its data folder.
QString privateStorage();
/// The user's Pictures folder, where exported pictures go.
QString gallery();
/// The folder that holds the installation's own files ("config/", "assets/"): `PLANDRA_HOME` when set,
/// else the first folder above the program that holds "config/config.xml", else the source tree.
QString installation();
/// `PLANDRA_CONFIG` when set, else "config/config.xml" in the installation folder.
QString configFile();

/// Fills the folders of the session model from the platform's.
void configure(ManageModel& model);

} // namespace Folders
