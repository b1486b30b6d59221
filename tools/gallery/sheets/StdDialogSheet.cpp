// Message boxes with each icon, and the Open and Save As dialogs over a
// folder of settings and speed-dial files.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dialog/FileDialog.h"
#include "platform/dialog/HeadlessDriver.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "sheets/Sheets.h"

using namespace platform;

namespace gallery {
namespace {

// Read by the callbacks that picture the dialogs. The message-box callback is captureless, so the
// context and picture name reach it only through these; each sheet sets g_context before opening
// any dialog.
SheetContext* g_context = nullptr;
const char* g_pictureName = nullptr;

// The name is stored before MessageBox, because the answering callback reads it while this box is
// open.
void Box(const char* name, const char* utf8Text, uint32_t type) {
    g_pictureName = name;
    MessageBox(kNoWindow, Utf8ToCp932(utf8Text), "Quilmo", type);
}

void MessageBoxes(SheetContext& context) {
    g_context = &context;
    // Each box is pictured, then answered.
    const headless::MessageBoxAnswers answers(
        [](Hwnd box) { g_context->save(g_pictureName, headless::WindowImage(box)); });
    // The answers object lives until the function ends, so it pictures and answers all four boxes.
    Box("msgbox-error.png", "設定ファイルを書き込めませんでした。\nディスクの空きとアクセス権を確認してください。", MB_OK | MB_ICONERROR);
    Box("msgbox-warning.png", "ＣＯＭポートにＴＡがみつかりません", MB_OK | MB_ICONWARNING);
    Box("msgbox-information.png", "設定を保存しました。", MB_OK | MB_ICONINFORMATION);
    Box("msgbox-question.png", "変更した設定をアダプタに書き込みますか?", MB_YESNO | MB_ICONQUESTION);
}

const Sheet messageBoxes("stddialog-msgbox", MessageBoxes);

// A folder like a user's: subfolders and settings and speed-dial files.
std::string MakeSampleFolder() {
    // mkdtemp fills in the XXXXXX in place and creates the folder. On failure an empty string is
    // returned, and FileDialogs then skips both dialogs.
    std::string pattern = (std::filesystem::temp_directory_path() / "quilmo-gallery-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    for (const char* folder : {"backup", "old settings", "設定"}) {
        std::filesystem::create_directory(std::filesystem::path(pattern) / folder);
    }
    for (const char* file : {"TEL-home.APD", "office.apd", "初期設定.APD", "speed dial.APN", "family.apn", "notes.txt"}) {
        // Each file gets the same one-line content. The names mix upper- and lower-case extensions
        // and include a .txt, so there are files that each filter keeps and files it leaves out.
        std::ofstream(std::filesystem::path(pattern) / file) << "[TEL1]\r\n";
    }
    return pattern;
}

// Registered before the blocking dialog call, so it runs once the dialog is up and idle. It finds
// the dialog by its CP932 title, saves its picture, and posts WM_CLOSE so the call returns.
void PictureOfDialog(const char* utf8Title, const char* name) {
    headless::WhenIdle([=] {
        Hwnd dialog = FindWindow(Utf8ToCp932(utf8Title));
        g_context->save(name, headless::WindowImage(dialog));
        PostMessage(dialog, WM_CLOSE);
    });
}

void FileDialogs(SheetContext& context) {
    g_context = &context;
    std::string folder = MakeSampleFolder();
    if (folder.empty()) return;
    // Buffers for the chosen path and title, with their sizes passed in fileSize and
    // fileTitleSize; file starts empty for the Open dialog.
    char file[256] = "";
    char title[256] = "";
    OpenFileName ofn;
    // Pairs of description and pattern, separated by | and ending with a |.
    ofn.filter = Utf8ToCp932("設定ファイル(*.APD)|*.APD|短縮番号ファイル(*.APN)|*.APN|");
    ofn.file = file;
    ofn.fileSize = sizeof file;
    ofn.fileTitle = title;
    ofn.fileTitleSize = sizeof title;
    ofn.initialDir = folder;
    ofn.defExt = "apd";

    ofn.flags = OFN_FILEMUSTEXIST;
    PictureOfDialog("開く", "filedialog-open.png");
    GetOpenFileName(ofn);

    // The same ofn is reused: flags are replaced, the 1-based filterIndex 2 selects the .APN
    // filter, and file holds the name the Save As box opens with.
    ofn.flags = OFN_OVERWRITEPROMPT;
    ofn.filterIndex = 2;
    std::strcpy(file, "speed dial");
    PictureOfDialog("名前を付けて保存", "filedialog-save.png");
    GetSaveFileName(ofn);

    // Removal errors go into the error_code, so cleanup never throws.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

const Sheet fileDialogs("stddialog-file", FileDialogs);

}  // namespace
}  // namespace gallery
