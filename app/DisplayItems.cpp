/*
 * Builds a DisplayItems whose four callbacks forward to the given service. Each lambda captures
 * the service by reference, so the service must outlive every copy of the result.
 */
#include "DisplayItems.h"

#include "ZentorAssistantService.h"

DisplayItems displayItemsOf(ZentorAssistantService& service)
{
    DisplayItems items;
    items.onStartMenuItemsAdd = [&service](const StartMenuItemList& list) { return service.onStartMenuItemsAdd(list); };
    items.onStartMenuItemsRemoved = [&service](const StartMenuItemList& list) {
        return service.onStartMenuItemsRemoved(list);
    };
    items.findUWPMenuItems = [&service](const QString& name) { return service.findUWPMenuItems(name); };
    items.Getuwpicon = [&service](const QString& name) { return service.Getuwpicon(name); };
    return items;
}
