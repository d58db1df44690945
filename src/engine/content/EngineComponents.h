#pragma once
// Registers the engine's interface toolkit for templates: Image, Text, Button, Toggle,
// ToggleGroup, ViewGroup, ScrollRect, RectClip, TouchArea, HorizontalLayout and
// GridLayout. Their settings are listed in docs/content-formats.md ("Templates").

namespace engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
