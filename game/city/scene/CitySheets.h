#pragma once

#include <string>

/// Loads the frames of the sheet `name`.plist, unless its picture is in the texture cache.
void ensurePlistFileAdded(const std::string& name);

/// The sheets of all cities. That is cheap: a sheet takes memory only once something of it is drawn.
void addCitySheets();
/// Lets go of the sheets and the celebrations' pictures. Those still on screen stay until they leave it.
void releaseCitySheets();
