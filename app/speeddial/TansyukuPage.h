#pragma once
// One tab of the speed-dial registration: the 40 slot edits of one port,
// a borderless page inside the registration dialog (created hidden with
// CreatePage). Enter and Esc belong to the registration dialog.
#include <array>
#include <string>

#include "model/AnaSetting.h"
#include "platform/dialog/PageDialog.h"
#include "app/speeddial/NumberEditFont.h"

class CTansyukuPage : public platform::PageDialog {
public:
    explicit CTansyukuPage(const CAnaSetting& record);

    // Copies the record's 40 slot texts into the members and the edits.
    void LoadFromRecord();

    std::array<std::string, kSpeedDialSlotCount> m_strSlot;

protected:
    // The slot edits take no more than a slot holds.
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    const CAnaSetting& m_record;
    CNumberEditFont m_numberFont;
};
