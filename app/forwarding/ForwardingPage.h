#pragma once
// What the four pages of the forwarding dialog share: creation inside the
// dialog, the common mode (the TEL2 controls follow TEL1 and are disabled),
// mirroring of a control pair while it is on, and help areas that bring up a
// text while the pointer is inside them.
#include "model/AnaSetting.h"
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog/PageDialog.h"

class CForwardingPage : public platform::PageDialog {
public:
    // The page is made from the forwarding template nTemplateId; the dialog
    // creates it hidden at its place (CreatePage with an origin).
    explicit CForwardingPage(int nTemplateId);

    // The records the page loads from; set before the page is created.
    void SetRecords(const CAnaSetting (&records)[2]) { m_pRecords = records; }

    // Entering common mode gives the TEL2 controls TEL1's values.
    void SetCommonMode(bool bCommonMode);
    bool CommonMode() const { return m_bCommonMode; }

    // Help texts (CP932 lines) go here; no lines clears the help.
    using HelpSink = std::function<void(const std::vector<std::string>& lines)>;
    void SetHelpSink(HelpSink sink) { m_helpSink = std::move(sink); }

    // The pointer is at client (page coordinates): the help of the area it
    // is in comes up, and goes when it leaves.
    void TrackPointer(platform::Point client);
    // The pointer is no longer over the page: a help text shown goes.
    void PointerLeft() { TrackPointer({-1, -1}); }

protected:
    // While common mode is on, a change of either edit copies its text into
    // the other.
    void MirrorEdits(int nTel1Id, int nTel2Id);
    // The same for two radio groups: a click on a row checks that row of the
    // other group. after (if any) runs for every click, with the port and row.
    template <size_t N>
    void MirrorRadios(const std::array<int, N>& tel1, const std::array<int, N>& tel2,
                      std::function<void(int nPort, int nRow)> after = {}) {
        m_radioPairs.push_back({std::vector<int>(tel1.begin(), tel1.end()), std::vector<int>(tel2.begin(), tel2.end())});
        const size_t pair = m_radioPairs.size() - 1;
        for (int n = 0; n < static_cast<int>(N); ++n) {
            OnClicked(tel1[n], [this, pair, n, after] { OnMirroredRadio(pair, 0, n, after); });
            OnClicked(tel2[n], [this, pair, n, after] { OnMirroredRadio(pair, 1, n, after); });
        }
    }
    // After entering common mode has copied TEL1's values.
    virtual void OnCommonModeEntered() {}
    void EnableItems(std::initializer_list<int> ids, bool bEnable);
    void HideItems(std::initializer_list<int> ids);
    // The help area's frame and its lines (UTF-8).
    void AddHelpArea(int nFrameId, std::vector<const char*> linesUtf8);
    // Loading the controls sends change notifications that must not mirror.
    bool m_bLoading = false;
    // TEL1 at [0], TEL2 at [1].
    const CAnaSetting* m_pRecords = nullptr;

private:
    struct RadioPair {
        std::vector<int> rows[2];
    };
    void OnMirroredRadio(size_t nPair, int nPort, int nRow, const std::function<void(int, int)>& after);
    static int CheckedRow(const platform::Dialog& page, const std::vector<int>& rows);

    struct HelpArea {
        int nFrameId;
        std::vector<std::string> lines;
    };
    std::vector<std::pair<int, int>> m_editPairs;
    std::vector<RadioPair> m_radioPairs;
    bool m_bCommonMode = false;
    bool m_bMirroring = false;
    std::vector<HelpArea> m_helpAreas;
    int m_nHelpShown = -1;
    HelpSink m_helpSink;
};
