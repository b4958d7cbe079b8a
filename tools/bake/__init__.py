"""The asset baker: turns resources/ and the recipes of art/ into the files that the game loads. See docs/assets.md."""
