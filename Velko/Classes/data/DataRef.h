/*
 * Holds bytes in a counted object, so that several owners can share one buffer.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/io/Bytes.h"

namespace orrin {

/// A reference-counted byte buffer.
class DataRef : public engine::Ref {
public:
    /// Autoreleased.
    static DataRef* copy(const void* bytes, int size) {
        const auto buffer = engine::makeRef<DataRef>();
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        // With a size of zero or less, `bytes` is not read.
        if (size > 0) buffer->data.assign(first, first + size);
        return engine::autorelease(buffer);
    }

    engine::Bytes data;
};

}  // namespace orrin
