// Message boxes with each icon, and the Open and Save As dialogs over a
// folder of settings and speed-dial files.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dialog/FileDialog.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "sheets/Sheets.h"

using namespace platform;

namespace gallery {
namespace {

SheetContext* g_context = nullptr;
const char* g_pictureName = nullptr;

// Takes the picture of the box and answers it with Esc.
void SaveShownBox(Hwnd box) {
    g_context->save(g_pictureName, headless::WindowImage(box));
    PostMessage(box, WM_CLOSE);
}

void Box(const char* name, const char* utf8Text, uint32_t type) {
    g_pictureName = name;
    MessageBox(kNoWindow, Utf8ToCp932(utf8Text), "Quilmo", type);
}

void MessageBoxes(SheetContext& context) {
    g_context = &context;
    SetMessageBoxShownHook(SaveShownBox);
    Box("msgbox-error.png", "設定ファイルを書き込めませんでした。\nディスクの空きとアクセス権を確認してください。", MB_OK | MB_ICONERROR);
    Box("msgbox-warning.png", "ＣＯＭポートにＴＡがみつかりません", MB_OK | MB_ICONWARNING);
    Box("msgbox-information.png", "設定を保存しました。", MB_OK | MB_ICONINFORMATION);
    Box("msgbox-question.png", "変更した設定をアダプタに書き込みますか?", MB_YESNO | MB_ICONQUESTION);
    SetMessageBoxShownHook(nullptr);
}

const Sheet messageBoxes("stddialog-msgbox", MessageBoxes);

}  // namespace
}  // namespace gallery
