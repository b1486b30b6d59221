#pragma once
// What the Open and Save As dialogs decide, apart from their windows: the
// folder shown, the filter in force, and what the OK button does with the
// name typed (go into a folder, filter by a typed pattern, refuse with a
// message, ask before replacing a file, or choose the file).
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog/FileDialog.h"
#include "platform/dialog/FileFilter.h"
#include "platform/dialog/FolderListing.h"

namespace platform {

enum class FileDialogKind { Open, Save };

struct FileDialogDecision {
    enum class Action {
        None,           // nothing typed
        ShowFolder,     // folder (and patterns when a pattern was typed)
        Refuse,         // message to show; the dialog stays
        AskOverwrite,   // message to ask; Yes chooses path
        Accept,         // path is the choice
    };
    Action action = Action::None;
    std::string path;    // Accept, AskOverwrite: the full path
    std::string folder;  // ShowFolder
    std::vector<std::string> patterns;  // ShowFolder: empty keeps the current ones
    std::string message;  // CP932
};

class FileDialogModel {
public:
    FileDialogModel(FileDialogKind kind, const OpenFileName& ofn);

    FileDialogKind Kind() const { return m_kind; }
    const std::string& Folder() const { return m_folder; }
    // The name the file name edit starts with.
    const std::string& InitialName() const { return m_initialName; }
    const std::vector<FileFilterEntry>& Filters() const { return m_filters; }
    // 0-based index into Filters() (0 when there are none).
    int FilterChoice() const { return m_filterChoice; }
    const std::vector<std::string>& Patterns() const { return m_patterns; }

    void SelectFilter(int index);
    // A pattern typed into the name edit replaces the filter's until the
    // filter is chosen again.
    void SetPatterns(std::vector<std::string> patterns);
    // False (folder unchanged) when folder is not one.
    bool ChangeFolder(const std::string& folder);

    FolderListing List() const;
    // The message for a folder that could not be listed (CP932).
    std::string ListingErrorMessage(const std::string& folder, int error) const;

    // What OK does with the typed name (CP932, see FileSystemName). A Save As check for a new file
    // creates it and removes it again, so that a name the file system does
    // not take is reported here and not after the dialog.
    FileDialogDecision Decide(std::string_view typed) const;

    // Writes path and its name into the buffers and the filter choice into
    // ofn; false, and nothing written, when either does not fit.
    bool StoreResult(OpenFileName& ofn, const std::string& path) const;

private:
    std::string OnDisk(std::string_view typed) const;
    FileDialogDecision DecideFile(const std::string& path) const;
    FileDialogDecision Refuse(std::string message) const;

    FileDialogKind m_kind;
    uint32_t m_flags;
    std::string m_defExt;
    std::string m_folder;
    std::string m_initialName;
    std::vector<FileFilterEntry> m_filters;
    int m_filterChoice = 0;
    std::vector<std::string> m_patterns;
};

// A short Japanese reason for an errno value (CP932).
std::string FileErrorText(int error);

}  // namespace platform
