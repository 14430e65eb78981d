#pragma once

namespace app {

// The empty base of every command record on the bus (names end in Cmd or Msg; UICmd for display-only ones).
// Records are plain data, set up by their publisher and read, never kept, by their receivers.
struct BaseCommand
{
};

} // namespace app
