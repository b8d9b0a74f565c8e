#pragma once
// How much freed heap memory the process keeps for the next save.

namespace spreadsheet {

// zlib allocates and frees about a quarter megabyte of state for every member of the zip
// archive, and a save allocates and frees tens of megabytes of cells and strings. With the C
// library's initial trim threshold of 128 KiB each free hands memory back to the system and the
// next allocation faults it in again, which costs more than the writing itself. The first call
// raises the threshold to 64 MiB (the highest value the C library's own dynamic threshold
// reaches on 64-bit systems) for the rest of the process; later calls do nothing.
void keep_freed_heap_for_saves();

}  // namespace spreadsheet
