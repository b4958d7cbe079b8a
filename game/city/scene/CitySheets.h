#pragma once

#include <string>

/// Loads the frames of the sheet `name`.plist, unless its picture is in the texture cache.
void ensurePlistFileAdded(const std::string& name);

/// The sheets of all cities, for a visit to `city`. That is cheap in memory, since a sheet takes it only once something
/// of it is drawn, but not in time: reading the sheets' frames takes 20 to 40 ms. The sheets of another city's visit
/// are let go first, for each city draws from a large sheet of its own, which would otherwise stay for the rest of the
/// visit.
void addCitySheets(const std::string& city);
/// The same, one sheet a call, so that the work can be spread over frames: 5 to 15 ms each. Whether all are added.
bool addNextCitySheet(const std::string& city);
/// Lets go of the sheets and the celebrations' pictures. Those still on screen stay until they leave it.
void releaseCitySheets();
