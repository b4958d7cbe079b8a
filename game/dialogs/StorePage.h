#pragma once

/// Opens the game's page in the store, or says that there is no connection.
void openStorePage();
