// The decoded screen pictures stand in for drawing the bitmaps from their
// data, pixel for pixel.
#include <gtest/gtest.h>

#include "platform/gfx/Dc.h"
#include "platform/gfx/PackedDib.h"
#include "res/Resources.h"
#include "app/shell/main/PictureCache.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;

namespace {

TEST(PictureCache, HoldsEachScreenPictureAsItsDataDrawsIt) {
    CPictureCache cache;
    for (const char* name : {"TOPVIEW", "TOPVIEW2", "MOTTO", "MOTTO2", "SARANI", "SARANI2"}) {
        SCOPED_TRACE(name);
        const PackedDib dib(res::FindBitmap(name));
        ASSERT_TRUE(dib.IsValid());
        const Dc* picture = cache.Find(name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(cache.Find(name), picture) << "decoded once and kept";
        // Whatever lies beneath: a picture that left pixels to it would not
        // be kept.
        for (Color beneath : {Rgb(0, 0, 0), Rgb(255, 0, 255)}) {
            Surface drawn(dib.Width(), dib.Height(), PixelOf(beneath));
            Dc dc(&drawn);
            dc.StretchDIBits(0, 0, dib.Width(), dib.Height(), 0, 0, dib.Width(), dib.Height(), dib);
            EXPECT_TRUE(SamePixels(*picture->Target(), drawn));
        }
    }
    EXPECT_EQ(cache.Find("NOSUCHPICTURE"), nullptr);
}

}  // namespace
