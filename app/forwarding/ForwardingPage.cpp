/*
 * Implements what the four forwarding pages share. MirrorEdits and MirrorRadios record each
 * TEL1/TEL2 control pair once and bind change or click handlers that copy the touched side to the
 * other while common mode is on. m_bLoading and m_bMirroring stop that copying during programmatic
 * loads and during a copy's own echo. SetCommonMode copies TEL1 into TEL2 once, on entering the
 * mode, and then calls the OnCommonModeEntered hook. TrackPointer tests the pointer against the
 * registered help frames and calls the help sink only when the area under the pointer changes.
 */
#include "app/forwarding/ForwardingPage.h"

#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/ForwardingDialogs.h"

using namespace platform;

CForwardingPage::CForwardingPage(int nTemplateId) : PageDialog(res::ForwardingDialogTemplate(nTemplateId)) {}

void CForwardingPage::MirrorEdits(int nTel1Id, int nTel2Id) {
    auto copy = [this](int from, int to) {
        // Setting the other edit raises its own EN_CHANGE, and m_bMirroring keeps that echo from
        // copying back.
        if (!m_bCommonMode || m_bMirroring || m_bLoading) return;
        const std::string text = GetDlgItemText(from);
        if (GetDlgItemText(to) == text) return;
        m_bMirroring = true;
        SetDlgItemText(to, text);
        m_bMirroring = false;
    };
    m_editPairs.emplace_back(nTel1Id, nTel2Id);
    OnCommand(nTel1Id, EN_CHANGE, [copy, nTel1Id, nTel2Id] { copy(nTel1Id, nTel2Id); });
    OnCommand(nTel2Id, EN_CHANGE, [copy, nTel1Id, nTel2Id] { copy(nTel2Id, nTel1Id); });
}

// The pair's index is fixed when the handlers are bound, so a pair is
// found again by it.
void CForwardingPage::OnMirroredRadio(size_t nPair, int nPort, int nRow, const std::function<void(int, int)>& after) {
    if (m_bLoading) return;
    if (m_bCommonMode) {
        // 1 - nPort picks the other group, so a click on TEL1 (port 0) checks the same row in
        // rows[1]. The range runs from the group's first id to its last, so its ids are assumed to
        // lie in that span.
        const std::vector<int>& other = m_radioPairs[nPair].rows[1 - nPort];
        CheckRadioButton(other.front(), other.back(), other[nRow]);
    }
    // Runs in both modes and for either port, but not while loading.
    if (after) after(nPort, nRow);
}

// Gives the index of the first checked id, or -1 when none is checked.
int CForwardingPage::CheckedRow(const Dialog& page, const std::vector<int>& rows) {
    for (size_t n = 0; n < rows.size(); ++n) {
        if (page.IsDlgButtonChecked(rows[n])) return static_cast<int>(n);
    }
    return -1;
}

void CForwardingPage::SetCommonMode(bool bCommonMode) {
    // Only a change from off to on copies values. Leaving the mode, or setting it on again, only
    // stores the flag.
    const bool entering = bCommonMode && !m_bCommonMode;
    m_bCommonMode = bCommonMode;
    // Before the page window exists, only the flag is kept.
    if (!entering || !Handle()) return;
    m_bLoading = true;
    for (const auto& [tel1, tel2] : m_editPairs) SetDlgItemText(tel2, GetDlgItemText(tel1));
    for (const RadioPair& pair : m_radioPairs) {
        const int row = CheckedRow(*this, pair.rows[0]);
        // A TEL1 group with no checked row leaves the TEL2 group as it is.
        if (row >= 0) CheckRadioButton(pair.rows[1].front(), pair.rows[1].back(), pair.rows[1][row]);
    }
    m_bLoading = false;
    OnCommonModeEntered();
}

void CForwardingPage::EnableItems(std::initializer_list<int> ids, bool bEnable) {
    for (int id : ids) EnableDlgItem(id, bEnable);
}

void CForwardingPage::HideItems(std::initializer_list<int> ids) {
    for (int id : ids) ShowDlgItem(id, false);
}

void CForwardingPage::AddHelpArea(int nFrameId, std::vector<const char*> linesUtf8) {
    HelpArea area{nFrameId, {}};
    // Converted once here, so TrackPointer hands CP932 lines straight to the sink.
    for (const char* line : linesUtf8) area.lines.push_back(Utf8ToCp932(line));
    m_helpAreas.push_back(std::move(area));
}

void CForwardingPage::TrackPointer(Point client) {
    if (!m_helpSink) return;
    int inside = -1;
    for (size_t n = 0; n < m_helpAreas.size(); ++n) {
        // The frame's client rect is mapped into page coordinates. When frames overlap, the first
        // registered one wins.
        const Rect area = MapWindowRect(GetDlgItem(m_helpAreas[n].nFrameId), Handle(),
                                        GetClientRect(GetDlgItem(m_helpAreas[n].nFrameId)));
        if (area.Contains(client)) {
            inside = static_cast<int>(n);
            break;
        }
    }
    // The sink fires only on a change. For example, moving inside area 2 sends nothing, and
    // leaving it sends one empty list.
    if (inside == m_nHelpShown) return;
    m_nHelpShown = inside;
    m_helpSink(inside < 0 ? std::vector<std::string>{} : m_helpAreas[inside].lines);
}
