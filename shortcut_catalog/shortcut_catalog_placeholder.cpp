// Filled by the catalogue work.
namespace { [[maybe_unused]] int shortcut_catalog_unit = 0; }
