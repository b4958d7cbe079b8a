"""The reward codes that every local server knows. docs/server.md says how to add others."""


def bake(out):
    out.server.json("codes.json", {"WELCOME": {"type": "COIN", "count": 250}})
