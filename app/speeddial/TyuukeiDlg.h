#pragma once
// 中継: the telephones allowed to use relay (speed-dial slots 20 to 39 of
// both ports) and relay control (setting 1) switched per port. The set /
// release cycle skips a port on which callback or forwarding is set.
#include "link/AdapterSession.h"
#include "app/speeddial/SlotPairDlg.h"

class CTyuukeiDlg : public CSlotPairDlg {
public:
    explicit CTyuukeiDlg(CAdapterSession& session, platform::Hwnd parent = platform::kNoWindow);

protected:
    bool IsOn(const CAnaSetting& record) const override { return record.m_anaTyuukei != 0; }
    int NextState() const override;
    void Switch(CAnaSetting& record, bool bOn) const override { record.m_anaTyuukei = bOn ? 1 : 0; }
    int SettingNumber() const override { return 1; }
};

// A port is free for relay when neither callback nor forwarding is set on it.
bool IsFreeForRelay(const CAnaSetting& record);
