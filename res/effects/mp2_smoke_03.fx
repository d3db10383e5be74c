from smoke
