#pragma once

// A clipboard format's data copied out and put back as it was: what converting the clipboard and
// pasting through it keep of the formats they do not change. The clipboard must be open.

#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

#include "win32/owned_handles.h"

namespace hv {

// A format's data: a memory block's every byte, an enhanced metafile's bits; nothing when the
// clipboard does not hold it or it cannot be read.
inline std::optional<std::string> read_clipboard_format(UINT format) {
    const HANDLE data = GetClipboardData(format);
    if (data == nullptr) {
        return std::nullopt;
    }
    if (format == CF_ENHMETAFILE) {
        const auto metafile = static_cast<HENHMETAFILE>(data);
        std::string bits(GetEnhMetaFileBits(metafile, 0, nullptr), '\0');
        if (bits.empty() || GetEnhMetaFileBits(metafile, static_cast<UINT>(bits.size()),
                                               reinterpret_cast<BYTE*>(bits.data())) == 0) {
            return std::nullopt;
        }
        return bits;
    }
    const auto* bytes = static_cast<const char*>(GlobalLock(data));
    if (bytes == nullptr) {
        return std::nullopt;
    }
    std::string copy(bytes, GlobalSize(data));
    GlobalUnlock(data);
    return copy;
}

// Puts `size` bytes on the clipboard as a memory format.
inline bool put_clipboard_memory(UINT format, const void* bytes, std::size_t size) {
    OwnedGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!memory) {
        return false;
    }
    void* target = GlobalLock(memory.get());
    if (target == nullptr) {
        return false;
    }
    std::memcpy(target, bytes, size);
    GlobalUnlock(memory.get());
    if (SetClipboardData(format, memory.get()) == nullptr) {
        return false;
    }
    memory.release();  // the clipboard owns it now
    return true;
}

// Puts back what read_clipboard_format read.
inline bool put_clipboard_format(UINT format, const std::string& bytes) {
    if (format != CF_ENHMETAFILE) {
        return put_clipboard_memory(format, bytes.data(), bytes.size());
    }
    OwnedEnhMetafile metafile(SetEnhMetaFileBits(static_cast<UINT>(bytes.size()),
                                                 reinterpret_cast<const BYTE*>(bytes.data())));
    if (!metafile || SetClipboardData(CF_ENHMETAFILE, metafile.get()) == nullptr) {
        return false;
    }
    metafile.release();  // the clipboard owns it now
    return true;
}

}  // namespace hv
