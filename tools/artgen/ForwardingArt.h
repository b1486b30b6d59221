#pragma once
// The pictures of the forwarding dialog, on the dialog face colour: the
// illustration of the destination page (135), the announcement pictures of
// the announcement page (136, and 137 whose two sides are drawn over it to
// silence the caller or the destination), and the confirmation pictures
// (206 to 214). Sizes follow their controls at the dialogs' base units of
// 7 x 12 pixels (a dialog unit is 1.75 pixels across, 1.5 down).
#include "platform/gfx/Surface.h"

namespace artgen {

constexpr int kDestinationArtWidth = 320;  // centred in its 214 x 84 control
constexpr int kDestinationArtHeight = 126;
constexpr int kTalkieArtWidth = 216;  // inside a 126 x 55 frame
constexpr int kTalkieArtHeight = 80;
constexpr int kConfirmArtWidth = 278;  // inside a 160 x 84 frame
constexpr int kConfirmArtHeight = 124;

platform::Surface DrawDestinationArt();
// silenced: 137, with the caller's and the destination's side crossed out.
platform::Surface DrawTalkieArt(bool silenced);

struct ConfirmScene {
    bool ringsFirst;    // the telephone rings before the call is forwarded
    bool followOn;      // a follow-on destination
    bool failureRings;  // the telephone rings when forwarding fails
    bool notForwarded;  // no destination: nothing is forwarded
};
platform::Surface DrawConfirmArt(const ConfirmScene& scene);
// The scene of confirmation bitmap 206 to 214.
ConfirmScene ConfirmSceneOf(int nBitmap);

}  // namespace artgen
