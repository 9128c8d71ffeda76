#pragma once
// Starts and stops the application core (data model and GUI model) for a GUI test. One place, so
// that the tests follow the core's owner when its start-up changes.

// Registers the queued-signal types and brings the models up, without the polling and hot-plug
// threads (tests that want them start them themselves).
void start_Core();
void stop_Core();
