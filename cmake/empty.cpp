// Placeholder so that a layer with no sources yet still builds.
namespace { [[maybe_unused]] int tavrin_empty_unit; }
