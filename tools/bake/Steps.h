#pragma once

class Bake;

/// Copies the YAML files as they are.
void CopyDocuments(Bake& bake);

/// Copies the game's two font faces from the system to Fonts/.
void CopyFonts(Bake& bake);

/// Renders the SVG files into Textures/ and lists their sprites in Sprites.index.
void BakePictures(Bake& bake);

/// Makes an Ogg file of each sound recipe.
void BakeEffects(Bake& bake);

/// Makes an Ogg file of each ABC score, cut to loop and matched in loudness.
void BakeMusic(Bake& bake);
