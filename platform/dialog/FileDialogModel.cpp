/*
 * Holds the state of the Open and Save As dialogs without any window: the start folder and name
 * taken from OpenFileName, the parsed filters and the patterns in force. It also holds the rules
 * that turn a typed name into a FileDialogDecision. Decide maps the typed CP932 text to on-disk
 * bytes through OnDisk. It then shows a folder, filters by a typed pattern, refuses, or passes a
 * file path to DecideFile, which adds the default extension and applies the Open or Save checks.
 * StoreResult is the last step, copying the chosen path back into the caller's buffers.
 */
#include "platform/dialog/FileDialogModel.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/dialog/FilePath.h"
#include "platform/text/Cp932.h"

namespace platform {

namespace {

std::string CurrentFolder() {
    char buffer[4096];
    // When getcwd fails, e.g. because the working folder is gone or longer than the buffer, HOME
    // is used, and "/" when HOME is unset or not a folder.
    if (getcwd(buffer, sizeof buffer)) return buffer;
    const char* home = getenv("HOME");
    return home && IsFolder(home) ? home : "/";
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string Text(const char* utf8) { return Cp932Literal(utf8); }

// errno of creating path as a new file (0 when it could be); the file is
// removed again at once.
int TryCreate(const std::string& path) {
    // O_EXCL makes the call fail with EEXIST instead of opening an existing file, so only a file
    // this call created is ever unlinked.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    close(fd);
    unlink(path.c_str());
    return 0;
}

}  // namespace

// Several errno values share one text; any value not listed, EEXIST among them, gets the default
// text.
std::string FileErrorText(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return Text("アクセスが拒否されました。");
    case ENOENT:
    case ENOTDIR: return Text("パスが存在しません。");
    case ENAMETOOLONG: return Text("ファイル名が長すぎます。");
    case EROFS: return Text("ファイルシステムが読み取り専用です。");
    case EISDIR: return Text("同じ名前のフォルダがあります。");
    case ENOSPC:
    case EDQUOT: return Text("ディスクに空きがありません。");
    case EFBIG: return Text("ファイルの大きさの上限を超えます。");
    case EINVAL:
    case EILSEQ: return Text("ファイル名が正しくありません。");
    default: return Text("ファイル名を確認してください。");
    }
}

FileDialogModel::FileDialogModel(FileDialogKind kind, const OpenFileName& ofn)
    : m_kind(kind), m_flags(ofn.flags), m_defExt(ofn.defExt), m_filters(ParseFileFilter(ofn.filter)) {
    // A relative initialDir is taken from the current folder, and an absolute one stands alone. A
    // start that is not a folder falls back to the current folder.
    std::string start = ofn.initialDir.empty() ? CurrentFolder() : JoinPath(CurrentFolder(), ofn.initialDir);
    m_folder = NormalizePath(IsFolder(start) ? start : CurrentFolder());

    // strnlen stops at fileSize, so a buffer without a terminator is read no further than its
    // size.
    std::string name = ofn.file ? std::string(ofn.file, strnlen(ofn.file, ofn.fileSize)) : std::string();
    // In /home/u, "sub/a.txt" gives folder /home/u/sub and name "a.txt" when that folder exists;
    // otherwise only the name "a.txt" is kept.
    if (name.find('/') != std::string::npos) {
        std::string full = NormalizePath(JoinPath(m_folder, name));
        if (IsFolder(ParentFolder(full))) m_folder = ParentFolder(full);
        name = FileNamePart(full);
    }
    m_initialName = name;

    int choice = ofn.filterIndex - 1;
    // filterIndex is 1-based; 0 or an index past the end picks the first filter.
    SelectFilter(choice >= 0 && choice < static_cast<int>(m_filters.size()) ? choice : 0);
}

void FileDialogModel::SelectFilter(int index) {
    if (m_filters.empty()) {
        m_filterChoice = 0;
        // With no filters, "*" lets every name through.
        m_patterns = {"*"};
        return;
    }
    // An index out of range keeps the current choice and patterns.
    if (index < 0 || index >= static_cast<int>(m_filters.size())) return;
    m_filterChoice = index;
    m_patterns = m_filters[index].patterns;
}

void FileDialogModel::SetPatterns(std::vector<std::string> patterns) {
    if (!patterns.empty()) m_patterns = std::move(patterns);
}

bool FileDialogModel::ChangeFolder(const std::string& folder) {
    // For example, from /a/b the folder ".." gives /a and "/x" gives /x.
    std::string normal = NormalizePath(JoinPath(m_folder, folder));
    if (!IsFolder(normal)) return false;
    m_folder = normal;
    return true;
}

FolderListing FileDialogModel::List() const { return ListFolder(m_folder, m_patterns); }

std::string FileDialogModel::ListingErrorMessage(const std::string& folder, int error) const {
    return DisplayName(folder) + Text(" を開けません。\n") + FileErrorText(error);
}

FileDialogDecision FileDialogModel::Refuse(std::string message) const {
    FileDialogDecision d;
    d.action = FileDialogDecision::Action::Refuse;
    d.message = std::move(message);
    return d;
}

// The bytes to look for on the disk: the UTF-8 form of a typed name, unless
// the name exists as typed (a CP932 name written by the desktop program).
std::string FileDialogModel::OnDisk(std::string_view typed) const {
    std::string raw(typed);
    // A name shown with replacement marks stands for the listed name it
    // was shown for.
    if (raw.find(kCp932ReplacementMark) != std::string::npos) {
        for (const FolderEntry& entry : List().entries) {
            // The name != raw test skips an entry whose bytes already equal the typed text.
            if (entry.name != raw && DisplayName(entry.name) == raw) return entry.name;
        }
    }
    std::string converted = FileSystemName(typed);
    if (converted == raw) return raw;
    std::string rawPath = JoinPath(m_folder, raw);
    // The typed bytes win when a file by those bytes exists, with or without the default
    // extension; otherwise the UTF-8 form is used.
    if (PathExists(rawPath) || PathExists(WithDefaultExtension(rawPath, m_defExt))) return raw;
    return converted;
}

FileDialogDecision FileDialogModel::Decide(std::string_view typedText) const {
    std::string_view shown = Trim(typedText);
    FileDialogDecision d;
    // Empty or all-space text gives Action::None.
    if (shown.empty()) return d;
    const std::string typed = OnDisk(shown);

    std::string path = NormalizePath(JoinPath(m_folder, typed));
    // The message quotes the text as shown, not the bytes looked for.
    const std::string missingPath =
        std::string(shown) + Text("\nパスが存在しません。\nパスが正しいかどうかを確認してください。");

    if (HasWildcard(FileNamePart(typed))) {
        if (!IsFolder(ParentFolder(path))) return Refuse(missingPath);
        d.action = FileDialogDecision::Action::ShowFolder;
        d.folder = ParentFolder(path);
        d.patterns = SplitPatterns(FileNamePart(typed));
        return d;
    }
    if (IsFolder(path)) {
        d.action = FileDialogDecision::Action::ShowFolder;
        d.folder = path;
        return d;
    }
    // A trailing '/' names a folder, and it was not found above; a missing parent means the path
    // cannot exist. Open with OFN_FILEMUSTEXIST goes on to DecideFile, which refuses with its
    // file-not-found text instead.
    if (typed.back() == '/' || !IsFolder(ParentFolder(path))) {
        if (m_kind == FileDialogKind::Open && (m_flags & OFN_FILEMUSTEXIST) && typed.back() != '/') {
            return DecideFile(path);
        }
        return Refuse(missingPath);
    }
    return DecideFile(path);
}

FileDialogDecision FileDialogModel::DecideFile(const std::string& path) const {
    // "a" with defExt "txt" becomes "a.txt"; "a.b" stays as it is.
    std::string chosen = JoinPath(ParentFolder(path), WithDefaultExtension(FileNamePart(path), m_defExt));
    // For Open, when "a.txt" does not exist but "a" does, the name as typed is chosen.
    if (m_kind == FileDialogKind::Open && !IsExistingFile(chosen) && IsExistingFile(path)) chosen = path;
    const std::string name = DisplayName(FileNamePart(chosen));

    FileDialogDecision d;
    d.path = chosen;
    if (m_kind == FileDialogKind::Open) {
        if ((m_flags & OFN_FILEMUSTEXIST) && !IsExistingFile(chosen)) {
            return Refuse(name + Text("\nファイルが見つかりません。\nファイル名を確認してください。"));
        }
        d.action = FileDialogDecision::Action::Accept;
        return d;
    }
    // An existing file without OFN_OVERWRITEPROMPT is accepted with no question. A new name is
    // probed by TryCreate, so a name the file system rejects is refused here.
    if (PathExists(chosen)) {
        if (m_flags & OFN_OVERWRITEPROMPT) {
            d.action = FileDialogDecision::Action::AskOverwrite;
            d.message = name + Text(" は既に存在します。\n上書きしますか?");
            return d;
        }
    } else if (int error = TryCreate(chosen)) {
        return Refuse(name + Text("\nこのファイルは作成できません。\n") + FileErrorText(error));
    }
    d.action = FileDialogDecision::Action::Accept;
    return d;
}

bool FileDialogModel::StoreResult(OpenFileName& ofn, const std::string& path) const {
    std::string title = FileNamePart(path);
    // Both sizes are checked before either buffer is written; the + 1 is for the terminator.
    if (!ofn.file || path.size() + 1 > ofn.fileSize) return false;
    if (ofn.fileTitle && title.size() + 1 > ofn.fileTitleSize) return false;
    path.copy(ofn.file, path.size());
    ofn.file[path.size()] = '\0';
    if (ofn.fileTitle) {
        title.copy(ofn.fileTitle, title.size());
        ofn.fileTitle[title.size()] = '\0';
    }
    // With no filters, filterIndex keeps the caller's value.
    if (!m_filters.empty()) ofn.filterIndex = m_filterChoice + 1;
    return true;
}

}  // namespace platform
