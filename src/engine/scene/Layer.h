#pragma once

#include <cstdint>
#include <string_view>

/// A named group of scene objects, which cameras and picking can tell apart. The default is "Default".
class Layer {
public:
    Layer() = default;
    /// A name is a layer from its first use on; there can be 32.
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    /// This layer's bit in a set of layers.
    std::uint32_t Mask() const { return 1u << _index; }

    friend bool operator==(Layer, Layer) = default;

private:
    std::uint8_t _index = 0;
};
