#pragma once
// The backgrounds the tile logic gives the tile frame, replacing the form's sheet.
constexpr const char TILE_NORMAL_STYLE[] = "background-color: rgb(0, 0, 0);";
constexpr const char TILE_HOVER_STYLE[] = "background-color: rgb(30, 30, 30);";
constexpr const char TILE_SELECTED_STYLE[] = "background-color: rgb(50, 50, 50);";
