#pragma once
// The main page's tabs, in order. Each operation page is built with its own index and compares it
// with the tab widget's current one; the main page inserts its tabs at these indices.
enum PageTabIndex : int
{
    HEALTH_TAB = 0,
    ADVANCED_TAB = 1,
    ERASE_TAB = 2,
    UTILITY_TAB = 3,
};
