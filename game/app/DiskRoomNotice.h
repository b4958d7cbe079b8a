#pragma once

/// Tells the player once when the disk has no room left for their progress, and once when it is saved again. It
/// watches engine::room, which the state writes and the databases tell of each write that the disk refused or took.
class DiskRoomNotice {
public:
    /// Polls on the main thread from now on, for as long as the process lives; a second call changes nothing.
    static void watch();
};
