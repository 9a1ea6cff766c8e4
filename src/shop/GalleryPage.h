#pragma once
// The hub's Gallery page: the album view of the pictures the game has saved (the painter's and the
// photo mode's, kept in one album), the newest first, as framed tiles; before the first picture
// a friendly empty state. The buttons under it start the two modes that make pictures.

#include "platform/core/GameObject.h"

class AlbumImages;

namespace GalleryPage {

// The album the painter and the photo mode save into.
inline constexpr const char* kAlbum = "Gloop";

// Fills `panel` (the page's ribbon panel); returns the album view.
AlbumImages* Fill(Transform* panel);

}  // namespace GalleryPage
