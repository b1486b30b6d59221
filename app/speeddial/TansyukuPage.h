#pragma once
// One tab of the speed-dial registration: the 40 slot edits of one port,
// a borderless child dialog inside the registration dialog.
#include <array>
#include <string>

#include "model/AnaSetting.h"
#include "platform/dialog/Dialog.h"

class CTansyukuPage : public platform::Dialog {
public:
    explicit CTansyukuPage(const CAnaSetting& record);

    // Creates the page in parent (hidden until shown).
    bool CreatePage(platform::Hwnd parent);
    // Copies the record's 40 slot texts into the members and the edits.
    void LoadFromRecord();

    std::array<std::string, kSpeedDialSlotCount> m_strSlot;

    // Enter and Esc belong to the registration dialog around the page.
    bool PreTranslateMessage(platform::Message& message) override;

protected:
    void OnOK() override {}
    void OnCancel() override {}
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    const CAnaSetting& m_record;
};
