#pragma once

class Bake;

/// Copies the YAML files as they are.
void CopyDocuments(Bake& bake);

/// Copies the game's two font faces from the system to Fonts/.
void CopyFonts(Bake& bake);

/// Renders the SVG files into Textures/ and lists their sprites in Sprites.index.
void BakePictures(Bake& bake);
