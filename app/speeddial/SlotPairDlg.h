#pragma once
// What the relay and callback dialogs share: the 40 edits of speed-dial
// slots 20 to 39 of TEL1 and TEL2, read from the adapter at opening and
// written at OK where changed, and a set / release button that switches the
// dialog's setting per port at once (Cancel does not undo it), with labels
// "TEL1" and "TEL2" showing which ports have it on.
#include "link/AdapterSession.h"
#include <array>
#include <string>

#include "model/AnaSetting.h"
#include "platform/dialog/Dialog.h"
#include "app/speeddial/NumberEditFont.h"

class CSlotPairDlg : public platform::Dialog {
public:
    static constexpr int kFirstSlot = 20;
    static constexpr int kSlotsPerPort = 20;

    // Member i is slot 20 + i of TEL1, member 20 + i slot 20 + i of TEL2.
    std::array<std::string, 2 * kSlotsPerPort> m_strSlot;

    int DoModal() { return Dialog::DoModal(m_parent); }

protected:
    CSlotPairDlg(CAdapterSession& session, const platform::DialogTemplate* tmpl, platform::Hwnd parent);

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    // Whether the dialog's setting is on for a port.
    virtual bool IsOn(const CAnaSetting& record) const = 0;
    // The state after a press, from the records (0 none, 1 TEL1, 2 TEL2, 3 both).
    virtual int NextState() const = 0;
    // Stores on or off into a record's setting.
    virtual void Switch(CAnaSetting& record, bool bOn) const = 0;
    // The setting number the button writes.
    virtual int SettingNumber() const = 0;

protected:
    CAdapterSession& m_session;

private:
    void SetRelease();
    void ShowState(int nPortIndex, bool bOn);

    platform::Hwnd m_parent;
    CNumberEditFont m_numberFont;
};
