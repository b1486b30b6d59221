#pragma once
// The setting pages that are a choice, check or trackbar page and nothing
// more: one row each, with its template, setting, controls and mapping. A
// page of the table is the base page made from its row, for example
// CPortChoicePage(kHookPage).
#include "app/pages/PortCheckPage.h"
#include "app/pages/PortChoicePage.h"
#include "app/pages/PortTrackbarPage.h"

// 内線呼出音: how the bell rings for internal calls (setting 28, m_anaInlineBell).
extern const PortChoicePageData kInlineBellPage;
// 発信者番号通知: whether the called party sees the caller's number (setting 17, m_anaHassinnsyaNo).
extern const PortChoicePageData kHassinnsyaNoPage;
// PB/DP電話機: tone or pulse dialling (setting 32, m_anaTonePalse).
extern const PortChoicePageData kTonePalsePage;
// HLC: the high-layer compatibility of outgoing calls (setting 20, m_anaKisyu).
extern const PortChoicePageData kKisyuPage;
// フッキング制御: whether hooking is honoured (setting 24, m_anaHook).
extern const PortChoicePageData kHookPage;
// ローカル切断音: whether the local disconnect tone is played (setting 29, m_anaLocalDisConnect).
extern const PortChoicePageData kLocalDisConnectPage;
// 呼出ベル周波数: the frequency of the ringing signal (setting 31, m_anaBellFrequence).
extern const PortChoicePageData kBellFrequencePage;

// 電話履歴の記録: whether each port records the numbers it called and the
// numbers that called it (setting 22, m_anaHistory: bit 0 outgoing, bit 1
// incoming).
extern const PortCheckPageData kHistoryPage;

// ダイヤル完了タイマ: the seconds the adapter waits after the last digit
// before it dials (setting 21, m_anaDialFinishTimer), one vertical trackbar
// per port from 0 (top) to 9 seconds.
extern const PortTrackbarPageData kDialFinishTimerPage;
// 通話ボリューム: the talk volume of each port (setting 30, m_anaTalkVolume),
// one horizontal trackbar per port from 0 (小) to 4 (大). The positions are
// set when the page is created and again on every load.
extern const PortTrackbarPageData kTalkVolumePage;
