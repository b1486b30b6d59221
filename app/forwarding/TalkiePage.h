#pragma once
// The page " 転送トーキ ": the announcement pattern of each port, with a
// picture per port that shows who hears the announcement: bitmap 136, with
// the parts of bitmap 137 that silence the caller's or the destination's
// side drawn over it.
#include "app/forwarding/ForwardingPage.h"
#include "platform/gfx/PackedDib.h"

class CTalkiePage : public CForwardingPage {
public:
    CTalkiePage();

    void Load();
    void EnableControls(bool bContract);
    bool Take() { return UpdateData(true); }

    // The radio index of each port, 0 to 3; -1 none.
    int m_nPattern[2] = {-1, -1};

    // Which parts of bitmap 137 a pattern draws over the picture.
    static bool SilencesCaller(int nPattern) { return nPattern == 0 || nPattern == 2; }
    static bool SilencesDestination(int nPattern) { return nPattern == 0 || nPattern == 1; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnCommonModeEntered() override { RedrawPicture(1); }

private:
    int CheckedPattern(int nPort) const;
    void RedrawPicture(int nPort);
    void PaintPictures();

    platform::PackedDib m_base;
    platform::PackedDib m_silent;
};
