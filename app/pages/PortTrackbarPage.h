#pragma once
// A page that shows one setting as a trackbar per port, the position being
// the value. Values beyond the range show at its nearer end and are stored
// as that end.
#include <array>

#include "app/pages/SettingPage.h"
#include "platform/dialog/ControlRefs.h"

// What makes one trackbar page: its template, its setting, the trackbars
// (TEL1, TEL2) and their range, which starts at 0.
struct PortTrackbarPageData {
    int templateId;
    int setting;
    std::array<int, 2> trackIds;
    int maxPosition;
    // Whether the positions are also taken from the records when the
    // window is created, before the first load.
    bool positionsOnCreate;
};

class CPortTrackbarPage : public CSettingPage {
public:
    explicit CPortTrackbarPage(const PortTrackbarPageData& data);

    // TEL1, TEL2.
    std::array<platform::TrackbarRef, 2> m_tracks;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    int& Field(int nPort) const;
    void SetPositionsFromRecords();
    void Load();
    void Store();

    const PortTrackbarPageData m_data;
};
