/*
 * Keeps every message row in one constant table, indexed directly by the Msg value. A row is
 * formatted by converting its UTF-8 text to CP932 and then filling %1 to %9 from arguments that
 * must already be CP932. The three MessageText overloads all lead into the span form. MessageOf
 * and MessageTable expose the raw rows, MessageLiteral gives a row's text unformatted, and
 * FullWidthNumber builds full-width digit strings to pass as arguments. A compile-time check ties
 * the table's order to the enum, which is what lets a lookup be a plain index.
 */
#include "res/Messages.h"

#include <array>

#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"

namespace res {

namespace {

using platform::MB_DEFBUTTON2;
using platform::MB_ICONERROR;
using platform::MB_ICONWARNING;
using platform::MB_OK;
using platform::MB_YESNO;
using enum Msg;

// Short names for the captions keep the rows compact. kPart is a null caption and marks a row that
// is part of other messages or a popup's text rather than a box.
constexpr const char* kQuilmo = kCaptionQuilmo;
constexpr const char* kInput = kCaptionInputError;
constexpr const char* kPart = nullptr;

// One row per name, in the order of Msg.
constexpr MessageRow kRows[] = {
    {DetectingPorts, 0, "ＣＯＭポートを検出しています．．．", kQuilmo, MB_OK, true,
     "status popup over the main window while the ports are tried (link/Detection)"},
    {AdapterFound, 2, "COM%1 に %2がみつかりました。", kQuilmo, MB_OK, true,
     "status popup while the settings are read after detection; %1 port number, %2 adapter name"},
    {AdapterFoundUnsupported, 2, "COM%1 に %2がみつかりましたが、サポートしていないバージョンです。", kQuilmo,
     MB_OK, true, "the same popup for a model the program does not support"},
    {NoAdapterFound, 0, "ＣＯＭポートにＴＡがみつかりません", kQuilmo, MB_OK | MB_ICONWARNING, true,
     "box after detection found no adapter (main window)"},
    {ComReadError, 0, "ＣＯＭポートのリードエラー", kQuilmo, MB_OK, true,
     "box when a read of the serial port fails or its device goes (main window)"},

    {RunFailed, 1, "実行できませんでした。(%1)", kCaptionSetup, MB_OK | MB_ICONERROR, true,
     "box, without owner, when the call-history viewer cannot be started; %1 its command line"},
    {RunWaitFailed, 1,
     "「%1」の終了を待てませんでした。プログラムが終わっているかどうかを確かめてください。", kCaptionSetup,
     MB_OK | MB_ICONERROR, false, "box, without owner, when the wait for the started viewer fails; %1 its command line"},

    {LineNumberLength, 0, "回線番号として登録できる桁は９桁か１０桁のみです。", kQuilmo, MB_OK, true,
     "α-LCR page's line number, checked when another spot is chosen (main window)"},
    {LineNumberAreaCode, 0, "市外局番から入力してください。", kQuilmo, MB_OK, true, "α-LCR page, as above"},
    {LineNumberNotDigits, 0, "入力された回線番号が正しくありません。", kQuilmo, MB_OK, true, "α-LCR page, as above"},
    {RemoteCodesSame, 0, "設定用と解除用に同じ番号を登録しないで下さい。", kInput, MB_OK, true,
     "forwarding dialog's OK, page リモート設定"},
    {RemoteCodeDigits, 0, "４桁の数字を入力してください。", kInput, MB_OK, true,
     "forwarding dialog's OK, page リモート設定"},
    {DestinationMissing, 1, "転送先番号のない%1はセットできません。転送先番号を入力してください。", kInput, MB_OK,
     false, "forwarding dialog's セット／解除 and OK, page 転送設定; %1 the ports (ＴＥＬ１、ＴＥＬ２)"},
    {WizardNumberTooLong, 2, "%1の番号は、%2桁までの数字で入力してください。", kInput, MB_OK, false,
     "wizard's 完了, over its dial-in page; %1 the port, %2 the most digits"},
    {SlotTextBadChars, 0,
     "電話番号に使えない文字（空白、＃、；など）が含まれています。使えない文字を消してください。", kPart, MB_OK,
     false, "speed-dial, relay and callback dialogs' OK: the dialog's own check box, captioned with its title"},

    {SpeedDialReadFailed, 1,
     "ＴＡから短縮番号を読み込めませんでした（%1）。ＴＡの接続を確かめてから、もう一度開いてください。", kQuilmo,
     MB_OK | MB_ICONWARNING, false, "box when a speed-dial dialog's opening read fails; %1 the answer"},
    {SettingsListReadFailed, 1,
     "ＴＡから設定を読み込めませんでした（%1）。\n一覧の表示はＴＡの設定と違うことがあります。", kQuilmo,
     MB_OK | MB_ICONWARNING, false, "box before the settings list opens after its read failed; %1 the answer"},

    {NotTakenBox, 1, "%1", kQuilmo, MB_OK | MB_ICONWARNING, false,
     "the box after a window's write (sub-screen, dialog OK, wizard, toggle) that did not all go through; "
     "%1 the report, made of the rows below"},
    {NotTakenHeader, 0, "次の設定はＴＡが受け付けませんでした。値とＴＡの接続を確かめて、もう一度設定してください。", kPart,
     MB_OK, false, "report of a write: heads the list of failed settings"},
    {ToggleNotTaken, 0,
     "次の切り替えはＴＡが受け付けませんでした。もう一度押して切り替えてください。",
     kPart, MB_OK, false, "report of a main-screen toggle (転送, 中継, コールバック): heads its failed settings"},
    {ToggleStopped, 0,
     "ＴＡとの通信が途切れたため、切り替えを中止しました。画面の表示はＴＡの設定と違うことがあります。ＴＡの接続を確かめて"
     "ください。",
     kPart, MB_OK, false, "report of a main-screen toggle the adapter stopped answering, or whose device went"},
    {NothingSentNoAdapter, 0, "ＴＡが接続されていないため、何も送っていません。ＴＡを接続してください。", kPart,
     MB_OK, false, "report of a file load without an adapter"},
    {WriteStopped, 2,
     "ＴＡとの通信が途切れたため、%1件のうち%2件を送ったところで中止しました。画面の表示はＴＡの設定と違うことがあります。"
     "ＴＡの接続を確かめてください。",
     kPart, MB_OK, false, "report of a write the adapter stopped answering, or whose device went; %1 commands planned, %2 sent"},
    {ReadBackFailed, 0,
     "ＴＡから設定を読み直せなかったため、画面の表示はＴＡの設定と違うことがあります。ＴＡの接続を確かめてください。",
     kPart, MB_OK, false, "report of a write whose read-back of the adapter was tried and failed"},
    {FailedSetting, 3, "%1 %2：%3", kPart, MB_OK, false,
     "list line of a report; %1 the port, %2 the setting's name, %3 the answer"},
    {FailedSlot, 3, "%1 短縮番号%2：%3", kPart, MB_OK, false,
     "list line of a report; %1 the port, %2 the slot (two digits), %3 the answer"},
    {MoreItems, 1, "ほか%1件", kPart, MB_OK, false, "last line of a long list; %1 how many more"},
    {AnswerNoAnswer, 0, "応答なし", kPart, MB_OK, false, "the answer in a list line: none within 3 s"},
    {AnswerDeviceGone, 0, "ＣＯＭポートが外れました", kPart, MB_OK, false, "the answer in a list line: device gone"},
    {AnswerNoAdapter, 0, "ＴＡ未接続", kPart, MB_OK, false, "the answer in a list line: no adapter"},
    {PortTel1, 0, "ＴＥＬ１", kPart, MB_OK, false, "a port's name inside messages"},
    {PortTel2, 0, "ＴＥＬ２", kPart, MB_OK, false, "a port's name inside messages"},

    {BackupReadFailed, 1,
     "ＴＡの設定を読み込めなかったため（%1）、バックアップを作れませんでした。ＴＡには何も書き込んでいません。"
     "ＴＡの接続を確かめてから、もう一度操作してください。",
     kQuilmo, MB_OK | MB_ICONERROR, false, "box before a bulk write whose backup read failed; %1 the answer"},
    {BackupNotSaved, 0, "バックアップを保存できませんでした。", kPart, MB_OK, false,
     "first line of the question below, followed by the file error"},
    {BackupNoFolder, 0, "バックアップの保存先がありません。", kPart, MB_OK, false,
     "first line of the question below"},
    {WriteWithoutBackup, 1, "%1\nバックアップなしでＴＡに書き込みますか？", kQuilmo,
     MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, false,
     "question before a bulk write whose backup was not saved; %1 why (the two rows above)"},

    {SettingsFileKind, 0, "設定ファイル", kPart, MB_OK, false, "the kind of file inside file messages"},
    {SpeedDialFileKind, 0, "短縮番号ファイル", kPart, MB_OK, false, "the kind of file inside file messages"},
    {FileNotSaved, 2,
     "「%1」は保存していません。ＴＡから読み込めませんでした（%2）。ＴＡの接続を確かめてから、もう一度保存して"
     "ください。",
     kQuilmo, MB_OK | MB_ICONERROR, false, "settings list's saves when the read before the save fails"},
    {FileNotWritten, 2, "「%1」に書き込めませんでした。場所か名前を変えて保存してください。\n%2", kQuilmo,
     MB_OK | MB_ICONERROR, false, "settings list's saves; %2 the file error"},
    {FileNotFound, 1, "「%1」が見つかりません。何も設定していません。", kQuilmo, MB_OK | MB_ICONERROR, false,
     "settings list's loads and 工場出荷時 (default.apd) when the file is missing"},
    {FileUnreadable, 2, "「%1」を読み込めませんでした。何も設定していません。\n%2", kQuilmo,
     MB_OK | MB_ICONERROR, false, "settings list's loads; %2 the file error"},
    {FileNotRegular, 1, "「%1」は普通のファイルではないため、読み込みませんでした。何も設定していません。", kQuilmo,
     MB_OK | MB_ICONERROR, false, "settings list's loads: a folder, a device, a FIFO"},
    {FileTooLarge, 2,
     "「%1」は%2としては大きすぎるため（１メガバイトを超えています）、読み込みませんでした。何も設定していません。",
     kQuilmo, MB_OK | MB_ICONERROR, false, "settings list's loads; %2 the kind of file"},
    {FileOtherKind, 3, "「%1」は%2ではありません（%3のようです）。何も設定していません。", kQuilmo,
     MB_OK | MB_ICONWARNING, false, "settings list's loads; %2 the kind asked for, %3 the kind it looks like"},
    {FileNotOurKind, 2,
     "「%1」は%2ではありません（ＴＥＬ１にもＴＥＬ２にもその項目がありません）。何も設定していません。", kQuilmo,
     MB_OK | MB_ICONWARNING, false, "settings list's loads; %2 the kind asked for"},
    {FileLoadReport, 1, "%1", kQuilmo, MB_OK | MB_ICONWARNING, false,
     "the box after a settings-list load that did not all go through; %1 the report, made of the "
     "write's report and the rows below"},
    {FileValuesNotTaken, 1, "「%1」の次の値はＴＡが受け付けない値のため、送らずにＴＡの値のままにしました。", kPart,
     MB_OK, false, "report of a load: heads the values not sent"},
    {NotTakenValueLine, 2, "%1（%2）", kPart, MB_OK, false,
     "list line of the values not sent; %1 the port and key, %2 why (the rows below)"},
    {ValueNotANumber, 0, "整数でない値", kPart, MB_OK, false, "why a value is not sent"},
    {ValueControlCharacter, 0, "制御文字を含む値", kPart, MB_OK, false, "why a value is not sent"},
    {ValueCharacterNotTaken, 0, "使えない文字を含む値", kPart, MB_OK, false, "why a value is not sent"},
    {ValueTooLong, 0, "長すぎる値", kPart, MB_OK, false, "why a value is not sent"},
    {ValueAddressesOther, 0, "ほかの設定を指してしまう値", kPart, MB_OK, false, "why a value is not sent"},
    {ValueNotTaken, 0, "使えない値", kPart, MB_OK, false, "why a value is not sent"},
    {FileKeysAbsent, 1, "「%1」に次の項目がないため、ＴＡの値のままにしました。", kPart, MB_OK, false,
     "report of a load: heads the keys the file does not hold"},
    {FilePortAbsent, 1, "%1のすべての項目", kPart, MB_OK, false,
     "report of a load: a port whose section the file does not hold"},
};

// Row i must name the enumerator whose value is i. MessageOf indexes kRows by the Msg value, so a
// row out of place would make every later name fetch its neighbour's text; the static_assert below
// rejects the build instead.
constexpr bool InOrder() {
    for (size_t i = 0; i < std::size(kRows); ++i) {
        if (static_cast<size_t>(kRows[i].name) != i) return false;
    }
    return true;
}
static_assert(InOrder(), "the rows follow the order of Msg");

}  // namespace

std::span<const MessageRow> MessageTable() { return kRows; }

// A direct index, which is valid only because of the order check above.
const MessageRow& MessageOf(Msg name) { return kRows[static_cast<size_t>(name)]; }

// Wraps the list in a span. The list's views last until the end of the full call, which covers the
// formatting.
std::string MessageText(Msg name, std::initializer_list<std::string_view> args) {
    return MessageText(name, std::span<const std::string_view>(args.begin(), args.size()));
}

std::string MessageText(Msg name, const std::vector<std::string>& args) {
    // Views into args; they are used only within this call, and the result is a new string.
    const std::vector<std::string_view> views(args.begin(), args.end());
    return MessageText(name, views);
}

// Conversion comes first, so the '%' and digit bytes are looked for in the CP932 text. The
// arguments are pasted in unchanged, so they must be CP932 already.
std::string MessageText(Msg name, std::span<const std::string_view> args) {
    const std::string text = platform::Utf8ToCp932(MessageOf(name).text);
    std::string out;
    // The text is walked byte by byte. CP932 trail bytes start at 0x40, so a '%' byte is always a
    // real percent sign and never half of a double-byte character.
    for (size_t i = 0; i < text.size(); ++i) {
        // n is the argument index named by the byte after '%': '1' gives 0 and '9' gives 8. Any
        // other byte gives 9 or more, because bytes below '1' wrap around as size_t, so such a '%'
        // is copied as written.
        const size_t n = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '1') : args.size();
        // A placeholder with no matching argument becomes nothing, and ++i skips its digit. For
        // example, WriteStopped with args {"12", "5"} reads %1件のうち%2件 as 12件のうち5件, while
        // FileNotWritten with a single argument ends in a bare newline, which is handled next.
        if (text[i] == '%' && n < 9) {
            if (n < args.size()) out += args[n];
            ++i;
            continue;
        }
        out += text[i];
    }
    // A last line left empty (a file error that is not known) is dropped.
    if (!out.empty() && out.back() == '\n') out.pop_back();
    // Only one trailing newline is removed.
    return out;
}

// The text is not formatted, so this suits rows without placeholders; any %n in the text would
// stay as written.
const char* MessageLiteral(Msg name) { return platform::Cp932Literal(MessageOf(name).text); }

// Maps each character of the decimal form to its full-width UTF-8 form, then converts the whole
// string to CP932 once. For -18 the loop builds "－１８". Apart from the minus sign, to_string gives
// only ASCII digits, so c - '0' stays within 0..9.
std::string FullWidthNumber(int n) {
    std::string digits;
    for (char c : std::to_string(n)) {
        static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
        digits += c == '-' ? "－" : kDigits[c - '0'];
    }
    return platform::Utf8ToCp932(digits);
}

}  // namespace res
