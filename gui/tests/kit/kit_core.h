#pragma once
// Starts and stops the application core for a GUI test through the core's owner. One place, so
// that the tests follow the core's owner when its start-up changes.

// Registers the queued-signal types and brings the models up, without the polling and hot-plug
// threads (tests that want them start them themselves).
void start_Core();
void stop_Core();
