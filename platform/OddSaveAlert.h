#pragma once

/// Tells the player that a save held less than a whole one, or was passed over for a better one. The odd text is kept
/// aside either way, and the message says where. Frame thread only.
namespace oddSaveAlert {

enum class Kind {
    /// The loaded save could not be used in full: what it lacked starts afresh.
    Partial,
    /// No saved record could be used at all: the whole object started afresh.
    Fresh,
    /// The cloud's record was passed over for the device's.
    CloudPassedOver,
    /// The device's record was passed over for the cloud's.
    LocalPassedOver,
};

/// Shown once, at the end of the first frame in which the language has its texts. Of several notes before then, the
/// first that started anything afresh is shown, or else the first.
void note(Kind kind);

}  // namespace oddSaveAlert
