namespace { [[maybe_unused]] int app_core_unit = 0; }
