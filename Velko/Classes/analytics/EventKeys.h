#pragma once

// Which sink takes which event. Safe from any thread.

/// `name` itself when the in-house reporter takes the event, else null.
const char* getVorrinKey(const char* name);

/// The attribution service's token for an event, or null when it has none. The text lives for the whole run.
const char* getAdjustKey(const char* name);

/// Whether the attribution service records a value with the event.
bool isAdjustValueKey(const char* name);

/// Whether the event's "currency", "value" and "product" go to the attribution service.
bool isRevenueEvent(const char* name);
