#pragma once

namespace platform {

// Where the Windows session watch asks: the machine's own session manager, which holds no
// fixture seam of its own (tests post its session messages to the watch's window instead).
struct SessionContext {
};

} // namespace platform
