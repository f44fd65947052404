namespace { [[maybe_unused]] int service_unit = 0; }
