#pragma once

#include <string>

/// Loads the frames of the sheet `name`.plist, unless its picture is in the texture cache.
void ensurePlistFileAdded(const std::string& name);

/// The sheets of all cities, as `res/building/cities.json` lists them. That is cheap in memory, since a sheet takes it
/// only once something of it is drawn, but not in time: reading the sheets' frames takes 20 to 40 ms. A visit to
/// another city keeps them, so that a sheet that both cities draw from is neither read, decoded nor given storage
/// again.
void addCitySheets();
/// The same, one sheet a call, so that the work can be spread over frames: 1 to 11 ms each. Whether all are added.
bool addNextCitySheet();
/// Each city draws from sheets of its own, which would stay for the rest of the visit to the next: a sheet whose
/// pictures nothing on screen draws is read again, so that its frames stay and its picture goes. For once a city has
/// been built and shown. One sheet a call, some 3 ms each, so that the work can be spread over frames: whether there
/// was one to let go of.
bool letGoOfASheetNotInUse();
/// Lets go of the sheets and the celebrations' pictures. Those still on screen stay until they leave it.
void releaseCitySheets();
