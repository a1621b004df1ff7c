// Game start-up lives here once the foundation exists.
