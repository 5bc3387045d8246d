#pragma once

#include <string>

namespace Engine
{

// Where a deployment's online services live, read on first use from the resource "Deployment"
// (data/Deployment.json: {"DatabaseUrl": "", "ConfigServiceUrl": "", "ProductName": ""}) with
// the environment variables MARIGOLD_DATABASE_URL and MARIGOLD_CONFIG_SERVICE_URL taking
// precedence when set. Empty addresses mean the local stand-ins: the cloud database is the
// document tree in the data folder, and no configuration service is asked. A missing or damaged
// file gives empty settings (the damage is logged). Safe to read from any thread.
struct DeploymentSettings
{
    // The cloud database's address (https, ending with '/').
    std::string DatabaseUrl;
    // The configuration web service's base address (https, ending with '/').
    std::string ConfigServiceUrl;
    // The product name the configuration service knows the game by.
    std::string ProductName;

    static DeploymentSettings Current();
    // Replaces the settings (tests); Reset reads them again on the next use.
    static void Set(DeploymentSettings settings);
    static void Reset();
};

} // namespace Engine
