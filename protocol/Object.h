#pragma once

namespace tessel::core_ {

// Root of the protocol and network classes.
class Object {
public:
    virtual ~Object() = default;
};

} // namespace tessel::core_
