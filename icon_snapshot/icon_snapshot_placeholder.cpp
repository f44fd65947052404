// Filled by the catalogue work.
namespace { [[maybe_unused]] int icon_snapshot_unit = 0; }
