/*
 * Holds the three help tables as source literals, four lines per entry, and converts them to CP932
 * the first time any table is indexed. The three CHelpTextTable objects carry only a table index
 * and a count. operator[] builds every converted entry once, in a function-local static, and
 * returns a shared entry of empty lines for any index out of range. HelpRef constants in the
 * header name entries by table and index, so row order here must match those indices.
 */
#include "app/help/BalloonTexts.h"

#include <vector>

#include "platform/text/Cp932.h"

namespace {

// Lines that begin with "　" begin with one ideographic space.
const char* const kBalloonTexts[][kHelpLineCount] = {
    // balloon_text::kInitialSetup
    {"●はじめの設定", "　電話番号の設定、ベルの鳴らし方など", "　最初に行う設定をします。", ""},
    // balloon_text::kMotto
    {"●もっと設定", "　その他の豊富な機能の設定をします。", "", ""},
    // balloon_text::kSarani
    {"●さらに設定", "　専門的な機能の設定をします。", "", ""},
    // balloon_text::kForwarding
    {"●着信転送／フリー転送", "　かかってきた電話を登録しておいた番号に転送します。", "　フレックスホン契約している場合は着信転送を、", "　契約していな場合はフリー転送をご利用できます。"},
    // balloon_text::kRelay
    {"●ＰＨＳから携帯電話へ中継", "　ターミナルアダプタを中継して、", "　ＰＨＳ電話機から携帯電話に", "　電話をかけることができます。"},
    // balloon_text::kCallBack
    {"●コールバック", "　登録した相手から電話がかかってきた場合、", "　その相手に自動的にかけなおします。", ""},
    // balloon_text::kToggleForwarding
    {"着信転送／フリー転送のセット・解除を行います。", "", "", ""},
    // balloon_text::kToggleRelay
    {"中継機能のセット・解除を行います。", "", "", ""},
    // balloon_text::kToggleCallBack
    {"コールバックのセット・解除を行います。", "", "", ""},
    // balloon_text::kSpeedDial
    {"●短縮番号登録", "　登録しておくと短縮番号で電話をかけることができます。", "　また、中継、コールバック、プライベートコール、識別着信、", "　擬似なりわけ等の機能をお使いになる時も、短縮番号を登録します。"},
    // balloon_text::kHistoryViewer
    {"●通信履歴表示", "　電話をかけたりかかってきたりした時の", "　電話番号や、通話料金等を表示します。", "　電話をかけることもできます。"},
    // balloon_text::kDateTime
    {"●日付と時間", "　ターミナルアダプタの時計を合わせます。", "", ""},
    // balloon_text::kAlarm
    {"●目覚し時計", "　設定した時間になると自動的に電話が鳴ります。", "　（モーニングコール機能）", ""},
    // balloon_text::kBalloonHelp
    {"●バルーンヘルプ", "　バルーンヘルプを出す／出さないを決定します。", "", ""},
    // balloon_text::kSettingsList
    {"●設定の一覧表示", "　現在の設定値を一覧表示します。設定値の保存、", "　読み込みや工場出荷値に戻すこともできます。", ""},
    // balloon_text::kExit
    {"●終了", "　設定値をターミナルアダプタに保存し、", "　Quilmoを終了します。", ""},
    // balloon_text::kNone
    {"", "", "", ""},
};

// One row per motto_caption index, 13 rows; the last row is empty.
const char* const kMottoCaptions[][kHelpLineCount] = {
    // motto_caption::kSubAddress
    {"＜サブアドレス＞", "ダイヤルインサービスの契約をしないでＴＥＬポートを別々に利用", "したい場合、サブアドレスを設定します。ただし相手はサブアドレ", "スを指定できる電話機でなければなりません。"},
    // motto_caption::kInlineBell
    {"＜内線呼出音＞", "内線呼出音を通常の呼出ベルよりも短いサイクルで鳴らし、", "外線からの電話か内線からの電話か区別することができます。", ""},
    // motto_caption::kFaxMukodou
    {"＜ＦＡＸ無鳴動＞", "相手がＦネットを利用または機器種別（ＨＬＣ）を「ＦＡＸ」に", "設定してＦＡＸを送ってきた場合、呼出音を鳴らさずにＦＡＸを", "受けることができます。番号ごとにも無鳴動着信設定できます。"},
    // motto_caption::kHassinnsyaNo
    {"＜番号通知＞", "相手に電話したとき、相手回線に対する着信メッセージに発信者の", "番号を通知する／しないの設定をします。", ""},
    // motto_caption::kHistory
    {"＜電話履歴＞", "ＴＥＬポートからの発信および、着信時に相手番号を記録するかど", "うかを設定します。記録した相手番号は表示窓に表示され、相手番", "号に発信や相手番号を短縮ダイヤルに登録することができます。"},
    // motto_caption::kDialFinishTimer
    {"＜ダイヤル完了タイマ＞", "ＴＥＬポートに接続した電話機などからダイヤルしたときに、", "最後のダイヤルから回線に発信するまでの時間を設定します。", "（ダイヤル後、＃ を押すとすぐに発信します。）"},
    // motto_caption::kTonePalse
    {"＜ＰＢ／ＤＰ電話機＞", "ＴＥＬポートに接続する電話機の方式を設定します。", "黒電話などのダイヤルパルス式の電話でも利用できます。", ""},
    // motto_caption::kPrivateCall
    {"＜プライベートコール＞", "00～09に登録している相手からかかってきたら、設定した方の電話", "機だけベルを鳴らします。さらに着信転送の設定をした場合、登録", "している相手からの着信のみを転送することができます。"},
    // motto_caption::kSikibetuTyakusinn
    {"＜識別着信＞", "発信者番号通知機能を利用して、短縮番号に登録している相手から", "の電話のみ着信を受け付け、その他の相手には話中になります。", ""},
    // motto_caption::kGijiNariwake
    {"＜擬似なりわけ＞", "短縮番号に登録している相手からかかってきたら、", "ベル／割込音のパターンを「なりわけ」ます。", ""},
    // motto_caption::kAlfaLcr
    {"＜αＬＣＲ設定＞", "αＬＣＲ機能の有効／無効を設定したり、αＬＣＲを使用する", "回線番号を登録します。", ""},
    // motto_caption::kLcdLight
    {"＜表示窓明るさ＞", "日付や時間が表示されている通常状態の時の表示窓の明るさを", "設定します。", ""},
    // motto_caption::kNone
    {"", "", "", ""},
};

// One row per sarani_caption index, 10 rows; rows 6 to 9 are empty.
const char* const kSaraniCaptions[][kHelpLineCount] = {
    // sarani_caption::kKisyu
    {"＜ＨＬＣ＞", "機器種別としてＨＬＣ（高位レイヤ整合性）を設定します。", "発信時には指定したＨＬＣを付加して発信し、着信時にはＨＬＣが", "一致する相手とのみ通信を行います。"},
    // sarani_caption::kHook
    {"＜フッキング制御＞", "フッキングの無効・有効を設定します。", "無効にするとフッキングを行った操作ができなくなります。", ""},
    // sarani_caption::kTalkVolume
    {"＜通話ボリューム＞", "ＴＥＬポートに接続した電話機などのボリュームを設定します。", "", ""},
    // sarani_caption::kLocalDisConnect
    {"＜ローカル切断音＞", "切断音はＩＮＳネットから出しているものですが、規定時間が", "経過すると無音になります。この時にそのままにするか、切断音を", "ＴＡから出すかを設定します。"},
    // sarani_caption::kBellFrequence
    {"＜ベル周波数＞", "工場出荷時には、電話のベル周波数は１６ヘルツに設定されていま", "すが、この周波数を少し高くすることができます。なお、この機能", "では電話のベル音自体は変わりません。"},
    // sarani_caption::kHookTime
    {"＜フッキング微調整＞", "フッキング有効時間（フッキングとみなす時間）、オンフック認識", "時間（オンフックとみなす時間）、フッキング完了時間（フッキン", "グ操作が完了するまでの時間）を調整します。"},
    // sarani_caption::kNone6
    {"", "", "", ""},
    // sarani_caption::kNone7
    {"", "", "", ""},
    // sarani_caption::kNone8
    {"", "", "", ""},
    // sarani_caption::kNone9
    {"", "", "", ""},
};
// Points at rows of kHelpLineCount strings; count is how many rows the converter reads.
struct TableSource {
    const char* const (*utf8)[kHelpLineCount];
    int count;
};

// Position here is the table index held by the CHelpTextTable objects: 0 balloons, 1 motto, 2
// sarani. Each count must equal its array's rows, or the converter reads past the array.
const TableSource kSources[] = {
    {kBalloonTexts, 17},
    {kMottoCaptions, 13},
    {kSaraniCaptions, 10},
};

// The CP932 lines, converted once on first use.
struct ConvertedTables {
    // One vector per source, in kSources order, each with count entries.
    std::vector<CHelpText> entries[3];
    ConvertedTables() {
        for (int t = 0; t < 3; ++t) {
            for (int n = 0; n < kSources[t].count; ++n) {
                CHelpText text{};
                for (int l = 0; l < kHelpLineCount; ++l) text.line[l] = platform::Cp932Literal(kSources[t].utf8[n][l]);
                entries[t].push_back(text);
            }
        }
    }
};

// Returned by reference for out-of-range indices, so it has static storage.
const CHelpText kEmptyText = {{"", "", "", ""}};

}  // namespace

// These counts bound operator[]; they equal the kSources counts 17, 13 and 10, so every in-range
// index has a converted entry.
const CHelpTextTable BalloonTextTable(0, 17);
const CHelpTextTable MottoCaptionTable(1, 13);
const CHelpTextTable SaraniCaptionTable(2, 10);

const CHelpText& CHelpTextTable::operator[](int n) const {
    // As a function-local static, the conversion runs once, on the first index into any of the
    // three tables, and is finished before any entry is returned.
    static const ConvertedTables tables;
    // For example MottoCaptionTable[13] or [-1] yields four empty lines instead of reading outside
    // the vector.
    if (n < 0 || n >= m_nCount) return kEmptyText;
    return tables.entries[m_nTable][n];
}
