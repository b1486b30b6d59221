#pragma once
// The screen pictures, decoded once: the first time a bitmap resource is
// asked for it becomes pixels, which are kept for the program's life, so
// drawing a picture or a part of it is a plain copy.
#include <map>
#include <memory>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Dc.h"

class CPictureCache {
public:
    // A memory device context that holds the decoded picture at (0, 0), or
    // null when there is no such valid resource or the picture leaves some
    // pixels to what lies beneath it (RLE skips): such a picture can only be
    // drawn from its data.
    const platform::Dc* Find(const char* name);

private:
    struct Entry {
        platform::Bitmap bitmap;
        platform::MemoryDc dc;
        bool usable = false;
    };
    static void Decode(const char* name, Entry& entry);

    std::map<std::string, std::unique_ptr<Entry>> m_entries;
};
