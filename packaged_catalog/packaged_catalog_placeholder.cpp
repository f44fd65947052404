// Filled by the catalogue work.
namespace { [[maybe_unused]] int packaged_catalog_unit = 0; }
